#pragma once

/// @file
/// The link to the system server: one TCP connection over which the console sends commands. Each send is one whole
/// packet under the named lock "SendData", which on Windows all consoles of a session share.

#include <cstdint>

#include "consoledb/cstring.h"
#include "consoledb/export.h"
#include "consoledb/packet.h"

namespace consoledb {

/// Connects to the system server, port 8008, within 5 s; an earlier connection ends first. On success the address is
/// kept in the session object and written to the settings ([Server] Sip), in its integer form: 192.168.1.1 becomes
/// "-1062731519". On failure both stay as they were.
/// @param address four decimal numbers joined by points
/// @return 1, or 0 with the line "Console!connect_system_svr  connect failed" in the error log; an empty address and
/// a connection whose send delay cannot be switched off (it stays open) give 0 without a line.
CONSOLEDB_EXPORT int connect_system_svr(CString address) noexcept;

/// Sends a command: the header and payloadLength bytes behind it. These are `length` bytes of the payload, cut or
/// filled up with zeros. May be called from any thread; waits 10 s for the lock and 5 s for the send at most. A send
/// that is not finished then ends the connection, since the server would take what follows for the rest of this packet.
/// @param header its checksum is written, also where nothing is sent
/// @param payload null where there is none; then `length` does not matter
/// @param length in bytes
/// @return 1, or 0 where it was not sent whole; nothing is logged. A payloadLength or a `length` above 968 gives 0 and
/// nothing is sent.
CONSOLEDB_EXPORT int SendDatatoServer(PacketHeader* header, const void* payload, std::uint32_t length) noexcept;

/// @return 1 where the last heartbeat was sent, 0 where it failed or none was sent yet. From any thread.
CONSOLEDB_EXPORT int get_connect_status() noexcept;

/// Stores the caption of the window that receives the server's messages. The window is looked up by this text and one
/// blank.
CONSOLEDB_EXPORT void set_dll_caption_j(CString caption) noexcept;

}  // namespace consoledb
