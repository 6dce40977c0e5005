# What the tour's system server sends to a console: the network connections of a client, two messages for the console's
# window, and the acknowledgement of a remote message by client 1007.
wait 1
send 101 text Active Connections  TCP 10.1.0.7:1025 10.1.0.250:8008 ESTABLISHED
send 102 size 64
send 113 parameter 1007
send 145 size 4000
