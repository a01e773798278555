/*
 * Starts the application, shows the splash window, then runs the event loop until exit.
 */
#include "app/frm_splash.h"
#include "app/start_up.h"

int main(int argc, char** argv) {
    const auto app = kestrin::startApplication(argc, argv);
    kestrin::frmSplash->Show();
    return app->exec();
}
