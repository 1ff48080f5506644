#include "ui/window/HelpPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QPaintDevice>
#include <QScreen>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

namespace {

// The resolution a picture's pixels are drawn at one to one, as the layout takes it.
qreal pictureResolution()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 100;
}

} // namespace

HelpPictures::HelpPictures(QAbstractTextDocumentLayout *layout)
    : QObject(layout)
    , m_pictures(layout->handlerForObject(QTextFormat::ImageObject))
{
    layout->registerHandler(QTextFormat::ImageObject, this);
}

QSizeF HelpPictures::intrinsicSize(QTextDocument *document, int position, const QTextFormat &format)
{
    const QTextImageFormat picture = format.toImageFormat();
    const QUrl file = document->baseUrl().resolved(QUrl(picture.name()));
    // A name with @ may be a picture for a denser screen, which the layout scales itself.
    if (picture.hasProperty(QTextFormat::ImageWidth) || picture.hasProperty(QTextFormat::ImageHeight)
        || !file.isLocalFile() || picture.name().contains(QLatin1Char('@')))
        return m_pictures->intrinsicSize(document, position, format);
    QSize size = QImageReader(file.toLocalFile()).size();
    if (!size.isValid())
        return m_pictures->intrinsicSize(document, position, format);
    // On a device of another resolution, scaled to keep its size on the screen.
    if (const QPaintDevice *device = document->documentLayout()->paintDevice())
        size *= device->logicalDpiY() / pictureResolution();
    return QSizeF(size);
}

void HelpPictures::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                              const QTextFormat &format)
{
    m_pictures->drawObject(painter, rect, document, position, format);
}
