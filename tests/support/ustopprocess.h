// Stopping a process a test started: a server, a compositor, a bus or the program.
#pragma once

#include <QProcess>

// Asks a running process to end, so that it can take its own children down, and kills it when it
// has not ended within a generous while; returns once it has gone. Does nothing to a process that
// is not running.
void StopProcess(QProcess &process);
