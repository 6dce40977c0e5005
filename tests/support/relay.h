#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace consoledb::test {

/// What went over links.
struct Traffic {
  int round_trips = 0;            ///< how often an answer began after a question
  std::int64_t answer_bytes = 0;  ///< that reached the client

  Traffic& operator+=(const Traffic& more) {
    round_trips += more.round_trips;
    answer_bytes += more.answer_bytes;
    return *this;
  }
};

/// Stands between clients and the database server: a network that is slow, or breaks. It has a thread and a port of its
/// own on this machine; whoever connects to the port has a link to the server.
class Relay {
 public:
  explicit Relay(int server_port);
  ~Relay();

  [[nodiscard]] int port() const;
  /// How long a round trip takes beside what the server needs. Whatever the server sends from then on arrives that much
  /// later, in its order, however much is on its way.
  void delay(int milliseconds);
  /// Lets so many bytes of what the servers sends from then on arrive, over whichever link, and breaks the link at the
  /// next one. None: before the first byte of an answer.
  void cut_after(std::int64_t bytes);
  /// Whether a link was cut since cut_after.
  [[nodiscard]] bool has_cut() const;
  /// Whether further links come to stand; the present ones stay.
  void admit(bool admits);

  /// What went over each link, in the order in which they were made, since the last call.
  std::vector<Traffic> take_traffic();
  /// What an action makes go over all of them.
  Traffic traffic_of(auto&& action) {
    take_traffic();
    action();
    Traffic total;
    for (const Traffic& link : take_traffic()) total += link;
    return total;
  }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace consoledb::test
