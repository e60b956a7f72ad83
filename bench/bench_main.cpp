#include "app/application.h"
#include "ratio_table.h"

#include <QApplication>

#include <iostream>

namespace bench
{
void registerInfoBenchmarks();
void registerClickBenchmarks();
void registerCalcBenchmarks();
} // namespace bench

namespace
{

QtMessageHandler nextHandler = nullptr;

// The offscreen platform warns on every fixed-size window; the program's windows are all fixed.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (nextHandler && !message.contains(QStringLiteral("propagateSizeHints")))
        nextHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    nextHandler = qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    // The same look as the program, so widgets paint what the program paints.
    app::prepareApplication();

    bench::registerInfoBenchmarks();
    bench::registerClickBenchmarks();
    bench::registerCalcBenchmarks();

    bench::RatioTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    table.print(std::cout);
    benchmark::Shutdown();
    return 0;
}
