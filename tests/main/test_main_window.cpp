#include "main/main_window.h"
#include "support/test_support.h"

#include <QTest>

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { use_built_media(); }
    void fixed_size();
};

void TestMainWindow::fixed_size()
{
    MainWindow window;
    QCOMPARE(window.minimumSize(), QSize(850, 550));
    QCOMPARE(window.maximumSize(), QSize(850, 550));
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
