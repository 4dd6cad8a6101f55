#include "test_support.h"

#include "main/kit/readable_text.h"
#include "main/kit/tabbed_panel.h"
#include "main/main_window.h"
#include "main/media.h"
#include "quiz_parts/quiz_pages.h"
#include "topic_browser/topic_page.h"
#include "topic_browser/topic_pages.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

QColor section_colour(int section)
{
    static const std::array<QColor, 6> colours{{
        {0xEB, 0x3B, 0x5A}, // sail
        {0xFF, 0x3B, 0x30}, // engine
        {0xFF, 0x95, 0x00}, // quiz
        {0x34, 0xC7, 0x59}, // weather
        {0xAF, 0x52, 0xDE}, // settings
        {0x30, 0xB0, 0xC7}, // tip
    }};
    return colours.at(std::size_t(section));
}

void use_built_media()
{
    const QByteArray root = qgetenv("BOJARO_TEST_MEDIA_ROOT");
    if (!root.isEmpty())
        set_media_root(QString::fromLocal8Bit(root));
}

MediaRootScope::MediaRootScope(const QString& root) : saved_(media_root())
{
    set_media_root(root);
}

MediaRootScope::~MediaRootScope()
{
    set_media_root(saved_);
}

bool click(QAbstractButton* button)
{
    if (!button) {
        qWarning("click: no such button");
        return false;
    }
    if (!button->isVisible()) {
        qWarning("click: %s is hidden", qPrintable(button->objectName()));
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return true;
}

std::size_t walk_lesson(TopicPage& page, const std::function<void(std::size_t entry)>& visit)
{
    const auto* forward = page.findChild<QPushButton*>(QStringLiteral("button_forward"));
    for (std::size_t entry = 0;; ++entry) {
        if (entry > 0)
            page.handle_forward();
        [&] { QCOMPARE(page.num_index(), int(entry)); }();
        if (!QTest::currentTestFailed())
            visit(entry);
        if (QTest::currentTestFailed() || !forward->isVisible())
            return entry + 1;
    }
}

void walk_quiz(QuizPage& page, const std::function<void(const QuizRun& run)>& visit, Option option)
{
    using Screen = QuizRun::Screen;
    const auto stop = [&](Screen expected) {
        [&] { QCOMPARE(int(page.run().screen()), int(expected)); }();
        if (!QTest::currentTestFailed())
            visit(page.run());
        return !QTest::currentTestFailed();
    };
    for (std::size_t q = 0; q < QuizSet::size(); ++q) {
        if (q > 0)
            page.check_answer();
        if (!stop(Screen::Asking))
            return;
        page.answer(option);
        if (!stop(Screen::Answered))
            return;
    }
    page.check_answer();
    if (!stop(Screen::Finished))
        return;
    page.check_answer();
    stop(Screen::Restarted);
}

bool show_active(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool tab_to(const char* name)
{
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() &&
            QApplication::focusWidget()->objectName() == QLatin1String(name))
            return true;
    }
    qWarning("tab_to: %s never took the focus", name);
    return false;
}

TopicPageConfig fixture_page(const char* name, const TopicList* list)
{
    return {name,
            list,
            "media/OtherIcons/forward_icon.png",
            "media/OtherIcons/back_icon.png",
            {152, 235, 220, 25}};
}

bool same_icon(const QIcon& a, const QIcon& b, QSize size)
{
    return a.pixmap(size).toImage() == b.pixmap(size).toImage();
}

void add_topic_page_rows()
{
    QTest::addColumn<const TopicPageConfig*>("config");
    for (const auto* section : {&topic_pages::sail, &topic_pages::engine})
        for (const TopicPageConfig& config : *section)
            QTest::newRow(config.name) << &config;
}

void add_quiz_page_rows()
{
    QTest::addColumn<const QuizPageConfig*>("config");
    for (const QuizPageConfig& config : quiz_pages::all)
        QTest::newRow(config.name) << &config;
}

void for_each_section_page(MainWindow& window, const std::function<void(QWidget* page)>& visit)
{
    for (int section : sections_without_weather) {
        window.show_section(section);
        auto* tabs = qobject_cast<TabbedPanel*>(window.panel());
        if (!tabs) {
            visit(window.panel());
            continue;
        }
        for (int tab = 0; tab < tabs->tab_count(); ++tab) {
            tabs->select(tab);
            visit(tabs->page());
        }
    }
}

QColor drawn_at(QWidget* widget, QPoint point)
{
    QWidget* parent = widget->parentWidget();
    const QPoint at = widget->mapTo(parent, point);
    return parent->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

void check_placed(const QWidget* widget, QRect rect, int font_pt, Qt::Alignment align)
{
    QCOMPARE(widget->geometry(), rect);
    if (font_pt != 0)
        QCOMPARE(widget->font().pointSize(), font_pt);
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && align)
        QCOMPARE(label->alignment(), align);
    if (const auto* text = qobject_cast<const ReadableText*>(widget); text && align)
        QCOMPARE(text->document()->defaultTextOption().alignment(), align);
}

QString shown_text(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* text = qobject_cast<const ReadableText*>(widget))
        return text->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    return {};
}

ShownWindow::ShownWindow(WeatherSettings weather) : window(std::move(weather))
{
    active = show_active(&window);
}
