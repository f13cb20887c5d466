// Destroys a window of another program, as a window manager or a tool that tidies the screen may: the game's window
// is taken away without a word to the game. Run as `destroy_window <window's number>` on the display of $DISPLAY.

#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: destroy_window <window's number>\n", stderr);
        return 2;
    }
    Display* const display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("destroy_window: cannot open the display\n", stderr);
        return 1;
    }
    XDestroyWindow(display, std::strtoul(argv[1], nullptr, 0));
    // The default handler ends this program, with a message, if the window does not exist.
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
