/// @file
/// The check that a value stays a value, and the formatting before it.

#include "query/statement.h"

#include <benchmark/benchmark.h>

#include <array>

namespace consoledb {
namespace {

const std::string value(60, 'v');
const std::array<SqlValue, 3> values = {SqlValue(value.c_str()), SqlValue(value.c_str()), SqlValue(12345)};
constexpr const char* sql =
    "update QD_client_Info set UserName='%s',PcName='%s',Clientstate=0 where HDID=%d";  // 198 bytes

void FormattingAStatement(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Statement(sql, values));
  state.counters["bytes"] = static_cast<double>(Statement(sql, values).text().size());
}
BENCHMARK(FormattingAStatement);

void CheckingAStatement(benchmark::State& state) {
  const Statement statement(sql, values);
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(statement.keeps_shape(true) && statement.keeps_shape(false));
  }
}
BENCHMARK(CheckingAStatement);

}  // namespace
}  // namespace consoledb
