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
/// @param address four numbers joined by points, which the system reads: one that begins with 0 is dialled as an octal
/// number, but kept as the decimal one that it looks like. A blank ends the address.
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

/// Starts the link's threads: one receives the system server's messages and hands them to the console, one sends a
/// heartbeat every 5 s, and two take what arrives at UDP port 8011 and TCP port 20751 of every address, and drop it. A
/// port that is taken is logged, once. Threads that run are left alone. Messages are handed over by the desktop that is
/// installed now, on the receiver's thread; the desktop stays valid until stop_recv_thread has returned, or as long as
/// one of its members that was called then runs. Received text of code 101 is written to "netstat.txt" in the working
/// directory. Code 113 reads QD_client_Info.
/// @return 1 where all four run, else 0; those that run then do so until stop_recv_thread
CONSOLEDB_EXPORT int start_recv_thread() noexcept;

/// Tells the link's threads to end and waits for it, normally a moment. A thread that does not end within 1 s, since it
/// shows a message box, waits for a window or restores the main connection, is given up: on Windows its box is closed,
/// in 5 s at most, or it is ended by force, in 1 s at most, elsewhere it ends by itself and does nothing more. On
/// Windows what is sent to the windows of the calling thread is served meanwhile. The link stays, unless a message or a
/// packet was left in the middle. @return 0
CONSOLEDB_EXPORT int stop_recv_thread() noexcept;

/// Stores the caption of the window that receives the server's messages. The window is looked up by this text and one
/// blank.
CONSOLEDB_EXPORT void set_dll_caption_j(CString caption) noexcept;

/// A transfer that StartRecvBKFile has started. It is the module's, which frees it in the first call of StartRecvBKFile
/// after its end: a host that waits for it does so before it starts the next. The console's thread only.
class BackupTransfer {
 public:
  /// Waits for its end, for a time in milliseconds. On Windows what is sent to the windows of the calling thread is
  /// served meanwhile. @return whether it has ended.
  virtual bool wait(int milliseconds) noexcept = 0;

 protected:
  ~BackupTransfer() = default;
};

/// Starts a transfer: fetches a file from the system server ([Server] Sip), port 20755, on a thread of its own. The
/// console shows a window titled "备份文件正在传输" before, or within 1 s; its title becomes the progress with every
/// hundredth of the receives, which bring 1024 bytes at most, and it is closed when the file is whole. Above 42,949,672
/// bytes the percentage is wrong. Once it is connected, closing the window ends the transfer within half a second;
/// without the window there is none. The part that came stays. Failures leave the window open and are one line each in
/// the error log: no connection within 5 s, a file that cannot be made, a size that is none or, in 32 bits, not
/// positive; and behind the size no byte for 30 s, a connection that ended early, a file that cannot be written. The
/// thread uses the desktop that is installed now; it stays valid until the transfer has ended. Transfers do not end
/// with stop_recv_thread, but with the library.
/// @param request two 32-bit values that the server is told, and behind them the path of the file to write,
/// zero-terminated GBK. It is read before this returns.
/// @return the transfer, null where it was not started (also logged)
CONSOLEDB_EXPORT BackupTransfer* StartRecvBKFile(const void* request) noexcept;

}  // namespace consoledb
