#include "app/application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The benchmarks register themselves; they run inside the application object, with the
// program's look, so that widgets paint what the program paints.
int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    app::prepareApplication();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
