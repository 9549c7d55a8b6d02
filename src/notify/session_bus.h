// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the session bus answers before QtDBus is let near it. A wedged bus daemon accepts a
// connection and then never answers, and QtDBus's own connection waits on it for minutes with
// no limit of ours; so the bus is first greeted on a socket of our own, with a time limit.
#pragma once

namespace SessionBus {
// How long a bus may take to answer the greeting.
constexpr int kGreetingTimeoutMs = 3000;

// A greeting under way: `fd` is the socket to wait on for the answer (readable once the bus has
// said anything). `fd` < 0 with `decided` set: the answer is known without waiting, in `answers`
// (a transport other than a local socket, or none at all, is QtDBus's to judge: true; a local
// socket that cannot be reached: false).
struct Greeting
{
    int fd = -1;
    bool decided = false;
    bool answers = false;
};
// Connects to the first address of DBUS_SESSION_BUS_ADDRESS and sends the authentication's first
// line. The caller closes `fd` (readAnswer does).
Greeting start();
// Reads what the bus said on `fd` and closes it: true when it said anything.
bool finish(int fd);
// The whole greeting, waiting at most `timeoutMs` (for a program's start, before its event loop
// runs): true when the bus answered, or when QtDBus is the judge.
bool answers(int timeoutMs = kGreetingTimeoutMs);
} // namespace SessionBus
