// The tab row every tabbed panel shares, over a panel of its own with three
// tabs and pages that only say which tab built them. The lesson and quiz panels
// are tested only for their own tables.
#include "main/core/trace.h"
#include "main/kit/tabbed_panel.h"
#include "support/picture_tree.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <array>

namespace {

// Trace lines written before a page of each tab was built, so a test can tell
// that a click traces first.
QStringList* traced_before_page = nullptr;

QWidget* build_page(QWidget* parent, std::size_t tab)
{
    auto* page = new QLabel(QStringLiteral("page %1").arg(tab + 1), parent);
    page->setObjectName(QStringLiteral("page%1").arg(tab + 1));
    if (traced_before_page)
        traced_before_page->append(page->objectName());
    return page;
}

// x positions that overlap as the real rows do: each tab starts inside its
// left neighbour's 120 pixels.
const std::array<TabSpec, 3> tabs{{
    {"tab_one", "Eins", 10, "media/test/one.png", "media/test/one_active.png", "One Clicked!"},
    {"tab_two", "Zwei", 118, "media/test/two.png", "media/test/two_active.png", "Two Clicked!"},
    {"tab_three", "Drei", 224, "media/test/three.png", "media/test/three_active.png",
     "Three Clicked!"},
}};

class Panel : public TabbedPanel {
public:
    Panel() : TabbedPanel(nullptr, "Panel", "#EB3B5A", tabs, build_page) {}
};

// Which tab shows its active icon; -1 when not exactly one does, or another
// tab's icon is wrong.
int active_tab(const PictureTree& pictures, const TabbedPanel& panel)
{
    int active = -1;
    for (int i = 0; i < panel.tab_count(); ++i) {
        const QRgb shown = PictureTree::colour_of(panel.tab(i)->icon().pixmap(25, 25));
        const TabSpec& tab = tabs[std::size_t(i)];
        if (shown == pictures.colour(QLatin1String(tab.active_icon))) {
            if (active != -1)
                return -1;
            active = i;
        } else if (shown != pictures.colour(QLatin1String(tab.icon))) {
            return -1;
        }
    }
    return active;
}

} // namespace

class TestTabbedPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void tab_click_data();
    void tab_click();
    void one_page_after_many_clicks();
    void tab_outside_the_row_data();
    void tab_outside_the_row();
    void overlap_strip_goes_right_data();
    void overlap_strip_goes_right();

private:
    std::unique_ptr<PictureTree> pictures_;
};

void TestTabbedPanel::initTestCase()
{
    // Flat pictures of their own, so the icons tell active from inactive.
    pictures_ = std::make_unique<PictureTree>();
    for (const TabSpec& tab : tabs) {
        pictures_->add(QLatin1String(tab.icon));
        pictures_->add(QLatin1String(tab.active_icon));
    }
}

void TestTabbedPanel::construction()
{
    TraceCapture trace;
    Panel panel;
    panel.show();
    QVERIFY(trace.lines().isEmpty());
    QCOMPARE(panel.minimumSize(), QSize(570, 500));
    QCOMPARE(panel.tab_count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TabSpec& tab = tabs[std::size_t(i)];
        QCOMPARE(panel.tab(i)->text(), QLatin1String(tab.caption));
        QCOMPARE(panel.tab(i)->geometry(), QRect(tab.x, 445, 120, 40));
        QCOMPARE(panel.tab(i)->iconSize(), QSize(25, 25));
        QCOMPARE(panel.tab(i)->font(), QFont(QStringLiteral("Arial"), 12));
    }
    QCOMPARE(active_tab(*pictures_, panel), 0);
    QCOMPARE(panel.page()->objectName(), QStringLiteral("page1"));
    QCOMPARE(panel.page()->geometry(), QRect(20, 20, 530, 400));
    QVERIFY(panel.page()->isVisible());
}

void TestTabbedPanel::tab_click_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("another tab") << 0 << 2;
    QTest::newRow("back to the first") << 2 << 0;
    QTest::newRow("the active tab again") << 1 << 1;
}

// A click traces first, moves the active icon, and puts a new page of its tab
// in place of the one shown, also when that tab was already active.
void TestTabbedPanel::tab_click()
{
    QFETCH(int, from);
    QFETCH(int, to);
    TraceCapture trace;
    Panel panel;
    panel.show();
    panel.select(from);
    const QPointer<QWidget> before = panel.page();
    trace.take();

    QStringList built;
    traced_before_page = &built;
    const auto forget = qScopeGuard([] { traced_before_page = nullptr; });
    trace::set_sink([&built](std::string_view line) {
        built << QString::fromUtf8(line.data(), qsizetype(line.size()));
    });
    QVERIFY(click(panel.tab(to)));
    trace::set_sink({});

    const QString page = QStringLiteral("page%1").arg(to + 1);
    QCOMPARE(built, (QStringList{QLatin1String(tabs[std::size_t(to)].trace), page}));
    QVERIFY(before.isNull()); // released, not hidden
    QCOMPARE(panel.page()->objectName(), page);
    QCOMPARE(panel.page()->geometry(), QRect(20, 20, 530, 400));
    QVERIFY(panel.page()->isVisible());
    QCOMPARE(active_tab(*pictures_, panel), to);
}

void TestTabbedPanel::one_page_after_many_clicks()
{
    TraceCapture trace;
    Panel panel;
    panel.show();
    for (int i = 0; i < 30; ++i)
        QVERIFY(click(panel.tab((i * 2) % 3)));
    QCOMPARE(trace.lines().size(), 30);
    QCOMPARE(panel.findChildren<QLabel*>().size(), 1);
}

void TestTabbedPanel::tab_outside_the_row_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("before the first") << -1;
    QTest::newRow("after the last") << 3;
}

// An index outside the row is refused by name; the page and the icons stay.
void TestTabbedPanel::tab_outside_the_row()
{
    QFETCH(int, index);
    TraceCapture trace;
    Panel panel;
    panel.show();
    panel.select(2);
    trace.take();
    const QPointer<QWidget> before = panel.page();
    const QString row = QStringLiteral(" no row %1 in a table of 3; nothing done").arg(index);
    QTest::ignoreMessage(QtWarningMsg, qPrintable("TabbedPanel::select:" + row));
    panel.select(index);
    QTest::ignoreMessage(QtWarningMsg, qPrintable("TabbedPanel::tab:" + row));
    QCOMPARE(panel.tab(index), nullptr);
    QVERIFY(trace.lines().isEmpty());
    QCOMPARE(panel.page(), before.data());
    QCOMPARE(active_tab(*pictures_, panel), 2);
}

void TestTabbedPanel::overlap_strip_goes_right_data()
{
    QTest::addColumn<int>("left");
    QTest::newRow("1|2") << 0;
    QTest::newRow("2|3") << 1;
}

// Each tab lies above its left-hand neighbour.
void TestTabbedPanel::overlap_strip_goes_right()
{
    QFETCH(int, left);
    TraceCapture trace;
    Panel panel;
    panel.show();
    const QRect right = panel.tab(left + 1)->geometry();
    QVERIFY(right.intersects(panel.tab(left)->geometry()));
    const QPoint in_strip(right.left() + 2, right.center().y());
    QWidget* hit = panel.childAt(in_strip);
    QCOMPARE(hit, static_cast<QWidget*>(panel.tab(left + 1)));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&panel, in_strip));
    QCOMPARE(trace.lines(), QStringList{QLatin1String(tabs[std::size_t(left + 1)].trace)});
}

QTEST_MAIN(TestTabbedPanel)
#include "test_tabbed_panel.moc"
