// Every caption fits its button: the section buttons, the tabs of the lesson and
// quiz panels, the link buttons, and the quiz's answer and continue buttons.
// CTest runs this at the device pixel ratio of a plain screen and at twice it.
#include "constants/quiz_constant.h"
#include "main/application.h"
#include "main/kit/tabbed_panel.h"
#include "main/main_window.h"
#include "quiz_parts/quiz_page.h"
#include "support/test_support.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

namespace {
// What the caption and its icon need beside each other, against the space the
// button's style leaves inside its border and padding; empty when it fits.
QString overflow(QPushButton* button)
{
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect space =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    int text = 0;
    for (const QString& line :
         QString(button->text()).replace(QLatin1String("&&"), QLatin1String("&")).split(u'\n'))
        text = std::max(text, metrics.horizontalAdvance(line));
    // The style puts four pixels between an icon and its caption.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
    const int needed = text + icon + (icon > 0 && text > 0 ? 4 : 0);
    if (needed <= space.width())
        return {};
    return QStringLiteral("%1 \"%2\": %3 pixels in %4")
        .arg(button->objectName(), button->text().simplified())
        .arg(needed)
        .arg(space.width());
}

QStringList overflowing(QWidget* root)
{
    QStringList out;
    for (QPushButton* button : root->findChildren<QPushButton*>())
        if (button->isVisible())
            if (const QString too_wide = overflow(button); !too_wide.isEmpty())
                out << too_wide;
    return out;
}
} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sections_tabs_and_links();
    void quiz_buttons_data();
    void quiz_buttons();
};

void TestCaptions::initTestCase()
{
    use_built_media();
    prepare_application();
}

void TestCaptions::sections_tabs_and_links()
{
    TraceCapture trace;
    MainWindow window;
    window.show();
    QStringList too_wide = overflowing(&window);
    for (int section : sections_without_weather) {
        window.show_section(section);
        too_wide << overflowing(window.panel());
    }
    QVERIFY2(too_wide.isEmpty(), qPrintable(too_wide.join(QLatin1String("; "))));
}

void TestCaptions::quiz_buttons_data()
{
    QTest::addColumn<int>("quiz");
    for (int quiz = 0; quiz < 4; ++quiz)
        QTest::addRow("quiz %d", quiz + 1) << quiz;
}

// Every option of every question, and the continue button in each of its captions.
void TestCaptions::quiz_buttons()
{
    QFETCH(int, quiz);
    TraceCapture trace;
    MainWindow window;
    window.show();
    window.show_section(2);
    auto* panel = qobject_cast<TabbedPanel*>(window.panel());
    panel->select(quiz);
    auto* page = panel->findChild<QuizPage*>();
    CHECKED(walk_quiz(*page, [&](const QuizRun&) {
        const QStringList too_wide = overflowing(page);
        QVERIFY2(too_wide.isEmpty(), qPrintable(too_wide.join(QLatin1String("; "))));
    }));
}

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
