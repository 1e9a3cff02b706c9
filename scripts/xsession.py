"""A private X screen and accessibility bus, to drive the game from outside
as a person would: Xvfb on a free display, a session bus with the
accessibility bus on it, and the game's own entry on that bus.

Needs Xvfb, dbus-launch (dbus-x11), at-spi2-core and python3-pyatspi (system
Python). Every process started here is ended here, by its own id.
"""
import os
import subprocess
import time

WAIT = 15.0


class Failed(Exception):
    pass


def wait_until(what, test, timeout=WAIT):
    end = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > end:
            raise Failed("timed out waiting for " + what)
        time.sleep(0.05)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_xvfb():
    """Xvfb on a display number it picks itself: (process, ":N")."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        stop(xvfb)
        raise Failed("Xvfb did not start")
    return xvfb, ":" + number


class AccessibilityBus:
    """A session bus with the accessibility bus, for this process and the
    programs it starts (through DBUS_SESSION_BUS_ADDRESS)."""

    def __enter__(self):
        launched = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True,
                                  check=True).stdout
        self.bus_pid = None
        for line in launched.splitlines():
            name, _, value = line.partition("=")
            value = value.rstrip(";").strip("'")
            if name == "DBUS_SESSION_BUS_ADDRESS":
                os.environ[name] = value
            if name == "DBUS_SESSION_BUS_PID":
                self.bus_pid = int(value)
        if not self.bus_pid:
            raise Failed("dbus-launch did not start a session bus")
        self.bridge = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        import pyatspi
        self.pyatspi = pyatspi
        time.sleep(0.5)
        return self

    def __exit__(self, *exc):
        stop(self.bridge)
        os.kill(self.bus_pid, 15)
        return False

    def application(self, pid):
        """The accessible application of process `pid`, or None while it is not on the bus."""
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None
