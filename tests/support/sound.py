# SPDX-License-Identifier: MIT
"""A sound server of the test's own, and what it plays, recorded.

PulseAudio is started with a null sink and nothing else: whatever a client
plays there is heard by nobody, and by a recording of the sink's monitor
(parec). The server listens on a socket of its own, which a client reaches
through PULSE_SERVER (self.env); it asks a client to show who it is, as a
desktop's server does, and takes a client of its own user."""
import array
import os
import subprocess

from session import XSession, clean_environment, need, wait_for

SINK = 'lumeno'
RATE = 8000
# The null sink gives exact zeros where nothing plays.
SILENCE = 64


class SoundServer:
    def __init__(self, directory):
        need('pulseaudio', 'pactl', 'parec')
        self.home = os.path.join(directory, 'pulse')
        os.makedirs(self.home, mode=0o700)
        self.socket = os.path.join(self.home, 'native')
        self.env = {'PULSE_SERVER': 'unix:' + self.socket}
        # The server's own files go into its own folder; it looks for no bus.
        server_env = clean_environment(HOME=self.home, XDG_RUNTIME_DIR=self.home,
                                       XDG_CONFIG_HOME=os.path.join(self.home, 'config'),
                                       DBUS_SESSION_BUS_ADDRESS='disabled:', DBUS_SYSTEM_BUS_ADDRESS='disabled:')
        self.tool_env = dict(server_env, **self.env)
        self.process = subprocess.Popen(
            ['pulseaudio', '-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no',
             '-L', 'module-null-sink sink_name=' + SINK, '-L', 'module-native-protocol-unix socket=' + self.socket],
            env=server_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.recordings = []
        try:
            wait_for(self.answers, what='PulseAudio')
        except BaseException:
            self.close()
            raise

    def pactl(self, *args):
        return subprocess.run(['pactl'] + list(args), env=self.tool_env, capture_output=True, text=True)

    def answers(self):
        return self.process.poll() is None and self.pactl('info').returncode == 0

    def client_processes(self):
        """The process ids of the clients connected now."""
        out = self.pactl('list', 'clients').stdout
        return {int(line.split('=', 1)[1].strip().strip('"')) for line in out.splitlines()
                if line.strip().startswith('application.process.id')}

    def record(self, path):
        """Starts recording what the sink plays into path; returns once
        the recording runs."""
        recording = Recording(self, path)
        self.recordings.append(recording)
        return recording

    def close(self):
        for recording in self.recordings:
            recording.close()
        XSession.end(self.process)


class Recording:
    def __init__(self, server, path):
        self.path = path
        with open(path, 'wb') as out:
            self.process = subprocess.Popen(
                ['parec', '--device=%s.monitor' % SINK, '--raw', '--format=s16le', '--rate=%d' % RATE,
                 '--channels=1', '--latency-msec=20'],
                env=server.tool_env, stdout=out, stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.getsize(path) > 0, what='the recording to run')

    def loudest(self):
        """The largest sample recorded so far, as a magnitude."""
        with open(self.path, 'rb') as f:
            data = f.read()
        samples = array.array('h', data[:len(data) // 2 * 2])
        return max((abs(s) for s in samples), default=0)

    def heard(self):
        return self.loudest() > SILENCE

    def close(self):
        XSession.end(self.process)
