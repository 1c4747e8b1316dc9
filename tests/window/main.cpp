// The main of the Qt test programs: the application object on the offscreen
// platform unless another one is asked for, with the display's scaling off.
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    platform::switchOffDisplayScaling();
    platform::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
