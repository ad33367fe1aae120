#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the desktop's Background portal on the session bus.

Owns org.freedesktop.portal.Desktop and answers RequestBackground as xdg-desktop-portal does:
a Request object at /org/freedesktop/portal/desktop/request/SENDER/TOKEN whose Response signal
grants what was asked. Every request is appended to RECORD as one JSON line (the options, with
the caller's unique name); "ready" is printed once the name is owned.

Usage: background_portal.py RECORD
"""
import json
import sys

from gi.repository import Gio, GLib

XML = """
<node>
  <interface name="org.freedesktop.portal.Background">
    <method name="RequestBackground">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
PATH = "/org/freedesktop/portal/desktop"


def main():
    record = sys.argv[1]
    loop = GLib.MainLoop()
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]

    def call(connection, sender, path, interface, method, params, invocation):
        parent, options = params.unpack()
        token = options.get("handle_token", "t")
        handle = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        with open(record, "a", encoding="utf-8") as f:
            f.write(json.dumps({"sender": sender, "parent": parent, "options": options}) + "\n")
        invocation.return_value(GLib.Variant("(o)", (handle,)))
        results = {"background": GLib.Variant("b", True),
                   "autostart": GLib.Variant("b", bool(options.get("autostart", False)))}
        connection.emit_signal(sender, handle, "org.freedesktop.portal.Request", "Response",
                               GLib.Variant("(ua{sv})", (0, results)))

    def get_property(connection, sender, path, interface, name):
        return GLib.Variant("u", 2)

    def acquired(connection, name):
        connection.register_object(PATH, info, call, get_property, None)

    def owned(connection, name):
        print("ready", flush=True)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                     Gio.BusNameOwnerFlags.NONE, acquired, owned, lambda c, n: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
