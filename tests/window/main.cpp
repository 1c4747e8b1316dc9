// The main of the Qt test programs: the application object on the offscreen
// platform unless another one is asked for, with the display's scaling off. The
// offscreen platform gets the screens of TAVREL_OFFSCREEN_SCREENS, by default one
// 1920 x 1080 screen, as a common desktop has, so that the window opens where it asks
// to open; its own screen is too small for that. A program built with
// TAVREL_USERS_SCALE_FACTOR runs as a user who set QT_SCALE_FACTOR to it.
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVREL_OFFSCREEN_SCREENS);
    }
#ifdef TAVREL_USERS_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", TAVREL_USERS_SCALE_FACTOR);
#endif
    platform::switchOffDisplayScaling();
    platform::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
