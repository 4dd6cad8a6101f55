#include "svg_inliner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString xlink_namespace = QStringLiteral("http://www.w3.org/1999/xlink");
// A library part may be built from other parts; a chain longer than this is a cycle.
constexpr int max_depth = 8;

QString href_of(const QXmlStreamAttributes& attributes)
{
    const QStringView href = attributes.value(xlink_namespace, QStringLiteral("href"));
    return (href.isEmpty() ? attributes.value(QLatin1String("href")) : href).toString();
}

class Inliner {
public:
    explicit Inliner(QXmlStreamWriter& out) : out_(out) {}
    bool copy_document(const QString& path);
    QString error;

private:
    bool copy_element(QXmlStreamReader& in, const QString& file, int depth);
    bool copy_reference(QXmlStreamReader& in, const QString& file, const QString& href, int depth);
    bool copy_definition(const QString& file, const QString& id, int depth);
    const QByteArray* read(const QString& file);
    bool fail(const QString& file, const QString& what)
    {
        error = QDir::cleanPath(file) + QStringLiteral(": ") + what;
        return false;
    }
    bool parse_error(const QXmlStreamReader& in, const QString& file)
    {
        return fail(file, QStringLiteral("line %1: %2").arg(in.lineNumber()).arg(in.errorString()));
    }

    QXmlStreamWriter& out_;
    QHash<QString, QByteArray> files_;
};

bool Inliner::copy_document(const QString& path)
{
    const QByteArray* data = read(path);
    if (data == nullptr)
        return false;
    QXmlStreamReader in(*data);
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartDocument:
            out_.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement:
            if (!copy_element(in, path, 0))
                return false;
            break;
        case QXmlStreamReader::EndDocument:
            out_.writeEndDocument();
            break;
        default: // comments and processing instructions around the root
            break;
        }
    }
    return !in.hasError() || parse_error(in, path);
}

// Copies the element `in` stands on, with everything inside it. Below the
// picture itself (depth > 0) every reference names a part of the library the
// element came from, and ids are dropped.
bool Inliner::copy_element(QXmlStreamReader& in, const QString& file, int depth)
{
    if (in.name() == QLatin1String("use")) {
        const QString href = href_of(in.attributes());
        if (depth > 0 || !href.startsWith(QLatin1Char('#')))
            return copy_reference(in, file, href, depth);
    }
    for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations()) {
        if (ns.prefix().isEmpty())
            out_.writeDefaultNamespace(ns.namespaceUri().toString());
        else
            out_.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
    }
    out_.writeStartElement(in.namespaceUri().toString(), in.name().toString());
    for (const QXmlStreamAttribute& attribute : in.attributes()) {
        if (depth == 0) {
            out_.writeAttribute(attribute);
        } else if (attribute.value().contains(QLatin1String("url(#"))) {
            // A gradient or clip path would stay behind in the library.
            return fail(file, QStringLiteral("a shared drawing refers to url(#…): ") +
                                  attribute.value().toString());
        } else if (attribute.qualifiedName() != QLatin1String("id")) {
            out_.writeAttribute(attribute);
        }
    }
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!copy_element(in, file, depth))
                return false;
            break;
        case QXmlStreamReader::Characters:
            if (in.isCDATA())
                out_.writeCDATA(in.text().toString());
            else
                out_.writeCharacters(in.text().toString());
            break;
        case QXmlStreamReader::EndElement:
            out_.writeEndElement();
            return true;
        default:
            break;
        }
    }
    return parse_error(in, file);
}

// Replaces the <use> `in` stands on by a group with a copy of what it names.
bool Inliner::copy_reference(QXmlStreamReader& in, const QString& file, const QString& href,
                             int depth)
{
    const qsizetype hash = href.indexOf(QLatin1Char('#'));
    if (hash < 0 || hash + 1 == href.size())
        return fail(file, QStringLiteral("reference names no element: \"%1\"").arg(href));
    const QString target = hash == 0 ? file : QFileInfo(file).dir().filePath(href.left(hash));
    const QXmlStreamAttributes attributes = in.attributes();
    // As SVG places a <use>: its transform, then a shift by x and y.
    QString transform = attributes.value(QLatin1String("transform")).toString();
    const QStringView x = attributes.value(QLatin1String("x"));
    const QStringView y = attributes.value(QLatin1String("y"));
    if (!x.isEmpty() || !y.isEmpty())
        transform += QStringLiteral(" translate(%1 %2)")
                         .arg(x.isEmpty() ? QStringLiteral("0") : x.toString(),
                              y.isEmpty() ? QStringLiteral("0") : y.toString());

    out_.writeStartElement(in.namespaceUri().toString(), QStringLiteral("g"));
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.name();
        if (name != QLatin1String("href") && name != QLatin1String("x") &&
            name != QLatin1String("y") && name != QLatin1String("width") &&
            name != QLatin1String("height") && name != QLatin1String("transform") &&
            name != QLatin1String("id"))
            out_.writeAttribute(attribute);
    }
    if (!transform.trimmed().isEmpty())
        out_.writeAttribute(QStringLiteral("transform"), transform.trimmed());
    if (!copy_definition(target, href.mid(hash + 1), depth + 1))
        return false;
    out_.writeEndElement();
    in.skipCurrentElement();
    return true;
}

bool Inliner::copy_definition(const QString& file, const QString& id, int depth)
{
    if (depth > max_depth)
        return fail(file, QStringLiteral("references nest deeper than %1 at \"#%2\"; a cycle?")
                              .arg(max_depth)
                              .arg(id));
    const QByteArray* data = read(file);
    if (data == nullptr)
        return false;
    QXmlStreamReader in(*data);
    while (!in.atEnd()) {
        if (in.readNext() == QXmlStreamReader::StartElement &&
            in.attributes().value(QLatin1String("id")) == id)
            return copy_element(in, file, depth);
    }
    if (in.hasError())
        return parse_error(in, file);
    return fail(file, QStringLiteral("no element with id \"%1\"").arg(id));
}

const QByteArray* Inliner::read(const QString& file)
{
    const QString key = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    auto it = files_.constFind(key);
    if (it == files_.constEnd()) {
        QFile source(key);
        if (!source.open(QIODevice::ReadOnly)) {
            fail(file, QStringLiteral("cannot be read"));
            return nullptr;
        }
        it = files_.insert(key, source.readAll());
    }
    return &*it;
}

} // namespace

InlinedSvg inline_external_uses(const QString& path)
{
    InlinedSvg result;
    QXmlStreamWriter out(&result.document);
    Inliner inliner(out);
    if (!inliner.copy_document(path)) {
        result.document.clear();
        result.error = inliner.error;
    }
    return result;
}
