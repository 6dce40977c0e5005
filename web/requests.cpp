#include "web/requests.h"

#include <algorithm>
#include <array>

#include "web/sessions.h"

namespace consoledb::web {

namespace asio = boost::asio;

namespace {

constexpr std::size_t largest_json = 1U << 20;
constexpr std::size_t largest_logon = 2U << 10;
constexpr std::size_t largest_upload = 64U << 20;
constexpr int deepest_json = 5;

/// What a worker is asked, by the name of the request.
constexpr std::array<std::string_view, 6> asked_of_workers = {"describe", "show", "form", "start", "step", "stop"};

struct NotUnderstood : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json parsed(const std::string& body) {
  Json json;
  try {
    json = Json::parse(body, [](int depth, Json::parse_event_t, const Json&) {
      if (depth > deepest_json) throw NotUnderstood("too deep");
      return true;
    });
  } catch (const Json::exception&) {
    throw NotUnderstood("no JSON");
  }
  if (!json.is_object()) throw NotUnderstood("no object");
  return json;
}

/// Takes as long whatever differs.
bool is_same(const std::string& left, const std::string& right) {
  unsigned char difference = left.size() == right.size() ? 0 : 1;
  for (std::size_t at = 0; at < std::min(left.size(), right.size()); ++at) {
    difference |= static_cast<unsigned char>(left[at] ^ right[at]);
  }
  return difference == 0;
}

Answer not_understood() { return failure(400, "the request is not understood", "无法理解请求"); }

}  // namespace

std::optional<Answer> Requests::refusal(const Head& head, Intake& intake) {
  if (auto refused = gate_.refusal(head)) return refused;
  if (!head.is_post()) return std::nullopt;
  const std::string path = head.path();
  if (!path.starts_with("/api/")) return failure(404, "there is no such request", "没有此请求");
  intake.most_bytes = largest_json;
  const bool is_upload = path == "/api/upload";
  if (head.content_type != (is_upload ? "application/octet-stream" : "application/json")) {
    return failure(415, "another content type was expected", "内容类型不符");
  }
  if (path == "/api/logon") {
    intake.most_bytes = largest_logon;
    return std::nullopt;
  }
  Answer why_not;
  const SessionPointer session = sessions_.find(gate_.session_of(head), why_not);
  if (!session) return why_not;
  if (path != "/api/session" && !is_same(head.token, session->token)) {
    return failure(403, "the token is not this session's", "令牌与会话不符");
  }
  if (!is_upload) return std::nullopt;
  intake.most_bytes = largest_upload;
  if (auto turn = session->uploads.take_at_once()) {
    intake.turn.emplace(std::move(*turn));
  } else {
    return failure(503, "another file is being uploaded", "另一个文件正在上传");
  }
  session->folder.remove_old();
  const std::size_t name = head.target.find("?name=");
  intake.file = session->folder.new_upload(name == std::string::npos ? "" : head.target.substr(name + 6));
  return std::nullopt;
}

asio::awaitable<Answer> Requests::log_on(const Head& head, const std::string& body) {
  const Json asked = parsed(body);
  SessionPointer session;
  Answer answer = co_await sessions_.log_on(asked, gate_.address_of(head), session);
  if (!session) co_return answer;
  Answer ignored;
  if (const SessionPointer before = sessions_.find(gate_.session_of(head), ignored)) sessions_.end(*before, "logoff");
  answer.cookie = gate_.cookie_of(head, session->id);
  co_return answer;
}

Answer Requests::file_of(const Head& head) {
  Answer answer;
  const SessionPointer session = sessions_.find(gate_.session_of(head), answer);
  if (!session) return answer;
  const std::string prefix = "/api/file/";
  answer.file = session->folder.made(head.path().substr(prefix.size()));
  if (!answer.file) return failure(404, "there is no such file any more", "文件已不存在");
  answer.type = "application/octet-stream";
  return answer;
}

asio::awaitable<Answer> Requests::answer(const Head& head, const std::string& body, const Intake& intake) {
  const std::string path = head.path();
  if (!head.is_post()) {
    co_return path.starts_with("/api/file/") ? file_of(head) : page_files_.find(path);
  }
  try {
    if (path == "/api/logon") co_return co_await log_on(head, body);
    Json asked = intake.file.empty() ? parsed(body) : Json::object();
    Answer why_not;
    const SessionPointer session = sessions_.find(gate_.session_of(head), why_not);
    if (!session) co_return why_not;
    if (!intake.file.empty()) {
      co_return Answer{.body = Json{{"file", intake.file.parent_path().filename().string()}}.dump()};
    }
    const std::string name = path.substr(std::string("/api/").size());
    if (name == "session") co_return Answer{.body = session->account.dump()};
    if (name == "logoff") {
      sessions_.end(*session, "logoff");
      co_return Answer{.cookie = gate_.cookie_of(head, "")};
    }
    if (name == "stop" && asked.contains("reading")) {
      co_return co_await sessions_.break_off(session, asked["reading"].get<std::int64_t>());
    }
    if (std::ranges::find(asked_of_workers, name) == asked_of_workers.end()) {
      co_return failure(404, "there is no such request", "没有此请求");
    }
    asked["op"] = name;
    asked["address"] = gate_.address_of(head);
    co_return co_await sessions_.ask(session, std::move(asked));
  } catch (const NotUnderstood&) {
    co_return not_understood();
  } catch (const Json::exception&) {  // something of another type, or missing
    co_return not_understood();
  }
}

}  // namespace consoledb::web
