#pragma once

#include <windows.h>
#include <winternl.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace consoledb::test {

/// The handles of this process, its threads among them, counted in the system's own table: Wine tells no process how
/// many it has.
inline std::ptrdiff_t handle_count() {
  constexpr auto all_handles = static_cast<SYSTEM_INFORMATION_CLASS>(16);
  struct Handle {
    USHORT process;
    char rest[22];
  };
  std::string table(1 << 20, '\0');
  if (NtQuerySystemInformation(all_handles, table.data(), static_cast<ULONG>(table.size()), nullptr) != 0)
    throw std::runtime_error("the system does not tell its handles");
  ULONG count = 0;
  std::memcpy(&count, table.data(), sizeof count);
  std::ptrdiff_t mine = 0;
  for (ULONG i = 0; i < count; ++i) {
    Handle handle;
    std::memcpy(&handle, table.data() + sizeof(void*) + i * sizeof handle, sizeof handle);
    mine += handle.process == GetCurrentProcessId() ? 1 : 0;
  }
  return mine;
}

/// What the system keeps for each thread that has waited for a socket stays where the thread is ended by force.
inline constexpr std::ptrdiff_t handles_lost_by_force = 1;

/// Of a thread that has ended and was not let go.
inline constexpr std::ptrdiff_t handles_of_an_ended_thread = 1;
inline std::ptrdiff_t mapping_count() { return 0; }

/// How many stops that end a thread by force a test may make: one that the system ends within the heap's lock takes the
/// process with it.
inline constexpr int stops_by_force = 10;

/// Rests without a lock, so that a thread may be ended by force meanwhile.
inline void rest_without_lock() { Sleep(10); }

/// Makes a thread one that only force can end, once it had the time to go where it waits, also on a busy machine.
inline void freeze(std::intptr_t thread) {
  Sleep(200);
  SuspendThread(reinterpret_cast<HANDLE>(thread));
}

}  // namespace consoledb::test
