#!/usr/bin/python3
"""Starts Orca as `orca -u PREFS --debug-file LOG` does, for run-orca.sh. Orca's own launcher
writes the log in 8 KB blocks, so a script cannot wait for a line; here every line is written at
once, and each time Orca silences the speech (any key press does) "SPEECH STOP" is logged. It also
starts beside another Orca of the same user, which /usr/bin/orca refuses to do.

Orca gets no speech server: it logs every SPEECH OUTPUT line all the same, and nothing waits on a
speech module that has no sound device to speak to (speech-dispatcher with espeak-ng does, and
stalls Orca), nor is a speech-dispatcher spawned that would outlive the run.

usage: orca-live.py -u PREFS --debug-file LOG"""
import argparse
import sys

parser = argparse.ArgumentParser()
parser.add_argument("-u", "--user-prefs", required=True)
parser.add_argument("--debug-file", required=True)
args = parser.parse_args()

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(args.debug_file, "w", buffering=1, encoding="utf-8")

from orca import speech  # noqa: E402


def no_speech_server(module_name, server_info):
    debug.println(debug.LEVEL_INFO, "SPEECH: no speech server, by run-orca.sh's choice", True)


speech._initSpeechServer = no_speech_server
orca_stop = speech.stop


def stop_logged():
    debug.println(debug.LEVEL_INFO, "SPEECH STOP", True)
    orca_stop()


speech.stop = stop_logged

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(args.user_prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
