#include "Platform/Keys/Keeper/KeyKeeper.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

// Started by the program with a pipe on each side; ends when the program's end of the input closes.
int main()
{
    // Should the program be killed, the hot keys must not stay grabbed by a keeper that nobody reads.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return EXIT_FAILURE;
    std::signal(SIGPIPE, SIG_IGN);

    int screenNumber = 0;
    xcb_connection_t* link = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(link))
        return EXIT_FAILURE;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(link));
    for (; screenNumber > 0 && screens.rem > 1; --screenNumber)
        xcb_screen_next(&screens);

    int code = EXIT_FAILURE;
    {
        Platform::Keeper::KeyKeeper keeper(link, screens.data->root, STDIN_FILENO, STDOUT_FILENO);
        code = keeper.run();
    }
    xcb_disconnect(link);
    return code;
}
