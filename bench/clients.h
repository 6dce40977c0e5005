#pragma once

/// @file
/// The module's session and the bare client beside it, over the same link.

#include <mysql.h>

#include <string>

#include "bench/pairs.h"
#include "tests/support/relay.h"

namespace consoledb::bench {

/// What both connect over where BENCH_ROUND_TRIP gives the milliseconds that a round trip takes; else null, they
/// connect to the server.
test::Relay* relay();

/// How many round trips an action makes, 0 where there is no relay.
int round_trips_of(auto&& action) {
  if (relay() != nullptr) return relay()->traffic_of(action).round_trips;
  action();
  return 0;
}

/// Compares, and reports round trips where there is a relay to count them.
void compare_with_trips(benchmark::State& state, auto&& bare, auto&& ours) {
  int bare_trips = 0;
  int our_trips = 0;
  compare(
      state, [&] { bare_trips = round_trips_of(bare); }, [&] { our_trips = round_trips_of(ours); });
  state.counters["bare_trips"] = bare_trips;
  state.counters["our_trips"] = our_trips;
}

/// The session of the settings file in the working directory.
void connect();

/// A connection of the bare client beside it.
MYSQL* bare_client();

/// Runs a statement over it that gives no rows.
void change_bare(const std::string& sql);

/// Runs a statement over it and looks at every column of its rows. @return the number of rows.
int run_bare(const std::string& sql);

}  // namespace consoledb::bench
