// The main of the window benchmarks: the application object on the offscreen platform
// unless another one is asked for, with the display's scaling off, then the benchmarks.
#include <benchmark/benchmark.h>

#include "platform/application.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    platform::switchOffDisplayScaling();
    platform::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
