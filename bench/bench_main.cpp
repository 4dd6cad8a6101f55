// Benchmarks run inside a real QApplication (offscreen unless a platform is
// chosen) set up as start-up sets it (style, icon, the labels' font), with the
// built media tree, and with trace lines discarded.
#include "main/application.h"
#include "main/core/trace.h"
#include "main/media.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    set_media_root(QStringLiteral(BOJARO_MEDIA_DIR));
    prepare_application();
    trace::set_sink([](std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
