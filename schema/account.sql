-- The login that the module uses, with the rights that it needs: reading and writing rows. It may come from this
-- machine only; for consoles on other machines add the same lines for their network, such as '192.168.1.%'.
-- The password is fixed in the module and known to everybody who has it: let the network decide who connects.

CREATE USER IF NOT EXISTS 'moraAdmin'@'localhost' IDENTIFIED BY 'ka47mp';
CREATE USER IF NOT EXISTS 'moraAdmin'@'127.0.0.1' IDENTIFIED BY 'ka47mp';
GRANT SELECT, INSERT, UPDATE, DELETE ON QDsoftdb.* TO 'moraAdmin'@'localhost';
GRANT SELECT, INSERT, UPDATE, DELETE ON QDsoftdb.* TO 'moraAdmin'@'127.0.0.1';
