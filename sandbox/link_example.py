"""What the tour's system server does with a console."""


async def connected(console):
    """A client's network connections, messages for the console's window, and client 1007 has received a message."""
    await console.wait(1)
    await console.send(101, 'Active Connections  TCP 10.1.0.7:1025 10.1.0.250:8008 ESTABLISHED')
    await console.send(102, bytes(64))
    await console.send(113, parameter=1007)
    await console.send(145, bytes(4000))
