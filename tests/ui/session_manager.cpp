// A small X session manager (XSMP) for the logout tests: it listens on a local ICE socket only,
// prints "SESSION_MANAGER=<address>" as its first line, then takes commands on standard input,
//   logout any|none   a shutdown that lets clients ask the user, or not
//   quit
// grants every client's request to ask, and prints each message of its clients on a line.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Connections that finished registration; a logout command sends SaveYourself to each one, and
// CloseConnection takes a connection out so no later logout reaches it.
std::vector<SmsConn> Clients;
// Set by any command other than quit and cleared by the first SaveYourselfDone; while it is set, a
// cancelling InteractDone and a SaveYourselfDone take part in the shutdown.
bool ShuttingDown = false;
// Set when a client cancels during a shutdown, and reset by each new command; while it is set,
// SaveYourselfDone sends no Die.
bool Cancelled = false;

void Say(const std::string &line) {
  std::cout << line << std::endl;
}

// Always hands out a freshly generated id and drops the one the client asked to resume, so a
// restarted client never keeps its old id.
Status RegisterClient(SmsConn client, SmPointer, char *previousId) {
  char *id = SmsGenerateClientID(client);
  SmsRegisterClientReply(client, id);
  std::free(id);
  std::free(previousId);
  Clients.push_back(client);
  Say("RegisterClient");
  return 1;
}

// Granted at once with no queue, so two clients that ask in the same round may interact at the
// same time.
void InteractRequest(SmsConn client, SmPointer, int) {
  Say("InteractRequest");
  SmsInteract(client);
}

// A cancel counts only while a shutdown is running; outside one it is just printed.
void InteractDone(SmsConn client, SmPointer, Bool cancelShutdown) {
  Say(cancelShutdown ? "InteractDone cancel" : "InteractDone");
  if (cancelShutdown && ShuttingDown) {
    Cancelled = true;
    SmsShutdownCancelled(client);
    Say("ShutdownCancelled");
  }
}

void SaveYourselfDone(SmsConn client, SmPointer, Bool) {
  Say("SaveYourselfDone");
  if (ShuttingDown && !Cancelled) {
    SmsDie(client);
    Say("Die");
  }
  // Cleared on the first done of a round, so with two clients only the first one to answer gets
  // Die.
  ShuttingDown = false;
}

// Phase 2 is granted at once, without waiting for the other clients' phase 1.
void SaveYourselfPhase2Request(SmsConn client, SmPointer) {
  SmsSaveYourselfPhase2(client);
}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

// Reasons are freed and the connection cleaned up before it leaves Clients.
void CloseConnection(SmsConn client, SmPointer, int count, char **reasons) {
  SmFreeReasons(count, reasons);
  SmsCleanUp(client);
  std::erase(Clients, client);
  Say("CloseConnection");
}

// Properties are not stored: each one and the array are freed, which is why GetProperties always
// returns none.
void SetProperties(SmsConn, SmPointer, int count, SmProp **properties) {
  for (int i = 0; i < count; ++i)
    SmFreeProperty(properties[i]);
  std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int, char **) {}

void GetProperties(SmsConn client, SmPointer) {
  SmsReturnProperties(client, 0, nullptr);
}

// Accepts every client, and the mask names each of the ten callbacks set below.
Status NewClient(SmsConn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **) {
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  return 1;
}

// Accepts any host; it serves both as the session-level check and, in main, as the local
// listener's check.
Bool AnyHost(char *) {
  return True;
}

// A client that goes away is no reason to end, as libICE's own handler would.
void IgnoreIoError(IceConn) {}

} // namespace

int main() {
  char error[256];
  IceSetIOErrorHandler(IgnoreIoError);
  if (!SmsInitialize("morvane-test", "1.0", NewClient, nullptr, AnyHost, sizeof error, error)) {
    std::cerr << "SmsInitialize: " << error << '\n';
    return 1;
  }
  int count = 0;
  IceListenObj *listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
    std::cerr << "IceListenForConnections: " << error << '\n';
    return 1;
  }
  // The local socket only: no client of the tests comes over the network.
  IceListenObj local = nullptr;
  // Stops at the first listener whose address starts with "local/"; the others are never polled.
  for (int i = 0; i < count && !local; ++i) {
    char *address = IceGetListenConnectionString(listeners[i]);
    if (std::strncmp(address, "local/", 6) == 0) {
      local = listeners[i];
      IceSetHostBasedAuthProc(local, AnyHost);
      // std::endl flushes, so a test reading the pipe gets the address before any command is sent.
      Say(std::string("SESSION_MANAGER=") + address);
    }
    std::free(address);
  }
  if (!local) {
    std::cerr << "no local socket\n";
    return 1;
  }

  std::vector<IceConn> connections;
  for (;;) {
    // Rebuilt on each pass because connections changes: slot 0 is standard input, slot 1 the
    // listener, and slot 2 onwards follow connections in order.
    std::vector<pollfd> watched{{0, POLLIN, 0}, {IceGetListenConnectionNumber(local), POLLIN, 0}};
    for (IceConn connection : connections)
      watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
    if (poll(watched.data(), watched.size(), -1) < 0)
      continue;
    if (watched[0].revents) {
      std::string command;
      // End of input ends the program just as quit does.
      if (!std::getline(std::cin, command) || command == "quit")
        return 0;
      ShuttingDown = true;
      Cancelled = false;
      // Both: a real logout's save, the one for which Qt asks the program to commit its data.
      const int style = command == "logout any" ? SmInteractStyleAny : SmInteractStyleNone;
      for (SmsConn client : Clients)
        SmsSaveYourself(client, SmSaveBoth, True, style, False);
    }
    if (watched[1].revents & POLLIN) {
      IceAcceptStatus accepted;
      if (IceConn connection = IceAcceptConnection(local, &accepted)) {
        IceConnectStatus status;
        // The ICE handshake is run here, blocking until the connection is accepted or rejected.
        while ((status = IceConnectionStatus(connection)) == IceConnectPending)
          IceProcessMessages(connection, nullptr, nullptr);
        if (status == IceConnectAccepted)
          connections.push_back(connection);
      }
    }
    // After an erase the indexes no longer match connections, so the loop stops there and other
    // ready connections are handled on the next poll.
    for (std::size_t i = 2; i < watched.size(); ++i)
      if (watched[i].revents &&
          IceProcessMessages(connections[i - 2], nullptr, nullptr) == IceProcessMessagesIOError) {
        // No shutdown negotiation is attempted, because the connection has already failed.
        IceSetShutdownNegotiation(connections[i - 2], False);
        IceCloseConnection(connections[i - 2]);
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i - 2));
        break;
      }
  }
}
