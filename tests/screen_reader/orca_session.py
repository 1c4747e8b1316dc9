"""A private desktop with a real screen reader, for one program under test.

Xvfb (on a display it picks itself), a session bus, the accessibility bus, a small
window manager (so that a new window gets the keyboard focus), and Orca with its
default settings, speaking through speech-dispatcher and espeak-ng into a file: no
sound card is needed. What Orca says is read from its debug log, whose lines
"SPEECH OUTPUT: '...'" are its utterances. Everything lives in one folder and ends
with the session.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

# Orca writes its log block-buffered; opened line-buffered, every utterance can be
# read as soon as it is said. And Orca refuses to start while any other Orca of the
# same user runs, in whatever session (another test, the user's own screen reader);
# this one has a session of its own, so that check is left out, and no other Orca is
# touched.
ORCA_LAUNCHER = r"""
import builtins, sys
plain_open = builtins.open
def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if isinstance(file, str) and file.endswith(".out") and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["/usr/bin/orca", "--debug-file=" + sys.argv[1]]
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
exec(compile(plain_open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
"""

SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$", re.M)


class SessionError(Exception):
    pass


class OrcaSession:
    def __init__(self, folder):
        self.folder = folder
        self.logs = os.path.join(folder, "logs")
        self.processes = []  # started, in order
        self.orca = None
        self.heard = []  # every utterance so far
        self._log_position = 0

    # --- start and stop -------------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.logs)
        env = dict(os.environ)
        for variable in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            path = os.path.join(self.folder, variable.lower())
            os.makedirs(path, mode=0o700)
            env[variable] = path
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                         "SESSION_MANAGER", "XAUTHORITY"):
            env.pop(variable, None)
        env["QT_ACCESSIBILITY"] = "1"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self._configure_speech(env)
        env["DISPLAY"] = self._start_x_server(env)
        self._start_session_bus(env)
        self.env = env
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi-bus")
        self._wait_until(self._x_answers, 30, "the X server")
        self._start_window_manager()
        # Started here rather than by Orca, so that Orca finds it ready and the session
        # ends it.
        os.makedirs(os.path.join(self.logs, "speechd"))
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                     "--config-dir", os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher"),
                     "--log-dir", os.path.join(self.logs, "speechd")], "speech-dispatcher")
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        self._wait_until(lambda: os.path.exists(socket), 30, "speech-dispatcher")
        self.orca_log = os.path.join(self.logs, "orca.out")
        self.orca = self._spawn(["/usr/bin/python3", "-c", ORCA_LAUNCHER, self.orca_log], "orca")
        self._wait_until(lambda: self._log_holds("SPEECH OUTPUT"), 30, "Orca's first words")
        time.sleep(1.0)
        self.read_new()

    def _start_window_manager(self):
        # Now and then openbox cannot open a display that has just begun to answer,
        # and gives up at once; it is started again.
        for attempt in range(5):
            openbox = self._spawn(["openbox", "--sm-disable"], "openbox-%d" % attempt)
            deadline = time.monotonic() + 15
            while time.monotonic() < deadline and openbox.poll() is None:
                if self._x_has_window_manager():
                    return
                time.sleep(0.1)
            if openbox.poll() is None:
                break
            time.sleep(0.5)
        raise SessionError("openbox did not start on %s" % self.env["DISPLAY"])

    def _configure_speech(self, env):
        config = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('\nLogLevel 3\nLogDir "%s"\nAudioOutputMethod "alsa"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
                       % os.path.join(self.logs, "speechd"))
        with open(os.path.join(env["HOME"], ".asoundrc"), "w") as asound:
            asound.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n'
                         % os.path.join(self.logs, "speech-audio.raw"))

    def _start_x_server(self, env):
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                    "xvfb", env=env, pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            raise SessionError("Xvfb named no display")
        return ":" + number.strip().decode()

    def _start_session_bus(self, env):
        output = subprocess.run(["dbus-launch", "--sh-syntax"], env=env, check=True, capture_output=True,
                                text=True, stdin=subprocess.DEVNULL).stdout
        for name, value in re.findall(r"^(\w+)='?([^';]*)'?;", output, re.M):
            env[name] = value
        self.bus_pid = int(env["DBUS_SESSION_BUS_PID"])

    def _spawn(self, command, name, env=None, **options):
        log = open(os.path.join(self.logs, name + ".log"), "w")
        process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def start_program(self, command, name="program"):
        return self._spawn(command, name)

    def close(self):
        # Orca ignores SIGTERM.
        if self.orca is not None and self.orca.poll() is None:
            self.orca.kill()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self.bus_pid = None
        # speech-dispatcher and its module were started by Orca, in the folder's
        # runtime directory; they end when the session bus and their client go.
        self.processes = []

    # --- what was said ---------------------------------------------------------------

    def _log_holds(self, text):
        try:
            with open(self.orca_log, errors="replace") as log:
                return text in log.read()
        except FileNotFoundError:
            return False

    def read_new(self):
        """The utterances said since the last call."""
        with open(self.orca_log, errors="replace") as log:
            log.seek(self._log_position)
            text = log.read()
        complete = text[: text.rfind("\n") + 1]
        self._log_position += len(complete.encode())
        said = [match.group(1) for match in SPEECH_LINE.finditer(complete)]
        self.heard.extend(said)
        return said

    def _wait_until(self, condition, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.1)
        raise SessionError("waited in vain for " + what)

    def key(self, name, expect=None, seconds=10, quiet=0.4):
        """Presses the key name (xdotool's names; several, apart by spaces, one right
        after the other) and returns what was said after it:
        until something matching expect (a regular expression) was said, and then
        until Orca has been quiet for quiet seconds."""
        self.read_new()
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + name.split(), env=self.env, check=True,
                       stdin=subprocess.DEVNULL)
        return self.listen(expect, seconds, quiet)

    def listen(self, expect=None, seconds=10, quiet=0.4):
        said = []
        deadline = time.monotonic() + seconds
        last_word = time.monotonic()
        found = expect is None
        while time.monotonic() < deadline:
            new = self.read_new()
            if new:
                said.extend(new)
                last_word = time.monotonic()
                if not found and any(re.search(expect, utterance) for utterance in said):
                    found = True
            elif found and time.monotonic() - last_word >= quiet:
                return said
            time.sleep(0.05)
        if not found:
            raise SessionError("after %s waited in vain for %r; heard %r" % ("the key", expect, said))
        return said

    def _x_answers(self):
        return subprocess.run(["xdpyinfo"], env=self.env, capture_output=True,
                              stdin=subprocess.DEVNULL).returncode == 0

    def _x_has_window_manager(self):
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                capture_output=True, text=True, stdin=subprocess.DEVNULL)
        return "window id" in result.stdout
