// A D-Bus session bus of one's own, for the programs a test starts that read their settings or
// find their services over one (xfwm4 exits without it). Nothing relies on a bus started behind
// the test's back: dbus-launch's autostart is not installed on every machine.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class TSessionBus {
public:
  TSessionBus() = default;
  TSessionBus(const TSessionBus &) = delete;
  TSessionBus &operator=(const TSessionBus &) = delete;
  // Stops the bus, and with it every service it started.
  ~TSessionBus();

  // Starts the bus, with the environment given for the services it starts. Returns why no bus can
  // run here (dbus-daemon missing or failing), or an empty text once it accepts clients.
  QString Start(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

  // Adds the bus's address to an environment, so that a program started with it uses this bus.
  void AddTo(QProcessEnvironment &environment) const;

private:
  QProcess FDaemon;
  QString FAddress;
};
