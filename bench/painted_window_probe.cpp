// The floor for the program's own first frame: the same pixels, painted by one
// QPainter in one paint event of an empty fixed-size QMainWindow. The same
// pictures are read from the media tree beside the probe, the same texts are
// drawn in the same fonts at the same places: the six section buttons with
// their frames, icons and captions, the sail panel's frame, its tab row and
// the first lesson page (position line, picture, headline, justified lesson
// text and forward arrow). It pays what these pixels cost (fonts, glyphs,
// decoding, painting) and nothing for widgets, style sheets or a text
// document. scripts/measure_startup.py holds it to the program's pixels.
#include "constants/sail_constant.h"
#include "first_frame.h"

#include <QApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <array>

namespace {

QPixmap picture(const char* relative)
{
    QImageReader reader(
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(relative), "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// A style sheet's uniform solid border with rounded corners, as Qt's style
// sheets draw it: each edge as a rectangle between the corners, and each corner
// as two 45° arcs, one with either edge, antialiased.
void rounded_border(QPainter& p, QRectF r, qreal width, qreal radius, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal half = width / 2;
    const qreal arc = 2 * radius - width;
    QPen pen(colour, width, Qt::SolidLine, Qt::SquareCap);
    const auto arcs = [&](QRectF first, int first_start, int first_span, QRectF second,
                          int second_start, int second_span) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(first, first_start * 16, first_span * 16);
        p.drawArc(second, second_start * 16, second_span * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
    };
    const qreal left = r.x();
    const qreal top = r.y();
    const qreal right = r.x() + r.width();
    const qreal bottom = r.y() + r.height();
    // Bottom, right, left, top: the order of precedence Qt draws them in.
    p.drawRect(QRectF(left + radius, bottom - width, r.width() - 2 * radius, width));
    arcs(QRectF(left + half, bottom - 2 * radius + half, arc, arc), -90, -45,
         QRectF(right - 2 * radius + half, bottom - 2 * radius + half, arc, arc), -90, 45);
    p.drawRect(QRectF(right - width, top + radius, width, r.height() - 2 * radius));
    arcs(QRectF(right - 2 * radius + half, top + half, arc, arc), 45, -45,
         QRectF(right - 2 * radius + half, bottom - 2 * radius + half, arc, arc), 315, 45);
    p.drawRect(QRectF(left, top + radius, width, r.height() - 2 * radius));
    arcs(QRectF(left + half, top + half, arc, arc), 135, 45,
         QRectF(left + half, bottom - 2 * radius + half, arc, arc), 180, 45);
    p.drawRect(QRectF(left + radius, top, r.width() - 2 * radius, width));
    arcs(QRectF(left + half, top + half, arc, arc), 135, -45,
         QRectF(right - 2 * radius + half, top + half, arc, arc), 45, 45);
    p.restore();
}

struct Section {
    const char* caption;
    int y;
    const char* icon;
    QColor colour;
};

struct Tab {
    const char* caption;
    int x;
    const char* icon;
};

// clang-format off
const std::array<Section, 6> sections{{
    {"   Unter Segel", 20, "media/MenuIcons/sail_icon.png", QColor(0xEB, 0x3B, 0x5A)},
    {"   Unter Motor", 105, "media/MenuIcons/engine_icon.png", QColor(0xFF, 0x3B, 0x30)},
    {"   Quizze", 190, "media/MenuIcons/quiz_icon.png", QColor(0xFF, 0x95, 0x00)},
    {"   Wetter", 275, "media/MenuIcons/weather_icon.png", QColor(0x34, 0xC7, 0x59)},
    {"   Einstellung", 360, "media/MenuIcons/gear_icon.png", QColor(0xAF, 0x52, 0xDE)},
    {"   Trinkgeld", 445, "media/MenuIcons/gift_icon.png", QColor(0x30, 0xB0, 0xC7)},
}};
const std::array<Tab, 5> tabs{{
    {"Wind", 10, "media/OtherIcons/Sail/wind_icon_active.png"},
    {"Manöver", 118, "media/OtherIcons/Sail/man_icon.png"},
    {"Regeln", 230, "media/OtherIcons/Sail/rules_icon.png"},
    {"Lichter", 335, "media/OtherIcons/Sail/lightt_icon.png"},
    {"Zeichen", 440, "media/OtherIcons/Sail/rule_icon.png"},
}};
// clang-format on

constexpr int icon_spacing = 4; // between a button's icon and its caption

class PaintedWindow : public QMainWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPalette& colours = palette();
        const QColor sail(0xEB, 0x3B, 0x5A);

        // Section buttons: 180 × 70 frames; icon and caption inside the 3 px
        // border and 10 px padding, the caption left-aligned after the icon.
        p.setFont(QFont(QStringLiteral("Arial"), 13));
        for (const Section& section : sections) {
            rounded_border(p, QRectF(20, section.y, 180, 70), 3, 15, section.colour);
            const QRect contents(33, section.y + 13, 154, 44);
            p.drawPixmap(contents.x(), contents.y() + 2, picture(section.icon));
            p.setPen(colours.color(QPalette::ButtonText));
            p.drawText(contents.adjusted(40 + icon_spacing, 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                       QString::fromUtf8(section.caption));
        }

        // The sail panel's frame.
        rounded_border(p, QRectF(250, 20, 570, 500), 3, 15, sail);

        // Tab row: icon and caption centred together in the 6 px by 10 px padding.
        const QFont tab_font(QStringLiteral("Arial"), 12);
        p.setFont(tab_font);
        const QFontMetrics tab_metrics(tab_font);
        for (const Tab& tab : tabs) {
            const QRect contents(250 + tab.x + 6, 20 + 445 + 10, 108, 20);
            const QString caption = QString::fromUtf8(tab.caption);
            // The caption's width as the style measures it, centred in the contents.
            const int text_width =
                tab_metrics.boundingRect(contents, Qt::AlignCenter | Qt::TextShowMnemonic, caption)
                    .width();
            const int x = contents.x() + (contents.width() - (25 + icon_spacing + text_width)) / 2;
            p.drawPixmap(x, contents.y() + (contents.height() - 25) / 2, picture(tab.icon));
            QRect text = contents;
            text.setLeft(x + 25 + icon_spacing);
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
        }

        // The first lesson page at 270, 40.
        const TopicList& lesson = sail_constant::lists[0];
        p.drawPixmap(270 + 145, 40, picture(lesson.image[0]));
        QFont label_font = QGuiApplication::font();
        label_font.setFamily(QStringLiteral("Arial"));
        label_font.setPointSize(10);
        p.setFont(label_font);
        p.setPen(sail);
        p.drawText(QRect(270 + 148, 40, 220, 20), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Von 1 bis %1").arg(lesson.size()));
        label_font.setPointSize(12);
        p.setFont(label_font);
        p.drawText(QRect(270 + 152, 40 + 235, 220, 25), Qt::AlignCenter,
                   QString::fromUtf8(lesson.title[0]));

        label_font.setPointSize(11);
        QTextLayout text(QString::fromUtf8(lesson.describe[0]), label_font);
        QTextOption option(Qt::AlignJustify);
        option.setWrapMode(QTextOption::WordWrap);
        text.setTextOption(option);
        text.beginLayout();
        qreal y = 0;
        for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(300);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        text.endLayout();
        p.setPen(colours.color(QPalette::WindowText));
        p.setClipRect(270, 40, 530, 400); // the page
        text.draw(&p, QPointF(270 + 110, 40 + 260));
        p.setClipping(false);

        // The arrow: a round button of the button colour under its icon.
        const QRectF arrow(270 + 466, 40 + 340, 50, 50);
        QPainterPath round;
        round.addRoundedRect(arrow, 25, 25);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(round, colours.button());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawPixmap(arrow.topLeft(), picture("media/OtherIcons/forward_icon.png"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PaintedWindow window;
    window.setFixedSize(850, 550);
    quit_after_first_frame(&window);
    window.show();
    return app.exec();
}
