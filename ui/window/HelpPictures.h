#pragma once

// The help book's pictures placed from their files' headers: laying the book
// out reads a picture's size, not its pixels, which are decoded when it is
// first painted. Painting, and a picture whose header says nothing (or that
// the book sizes itself), stay with the layout's own picture handler.

#include <QObject>
#include <QTextObjectInterface>

class QAbstractTextDocumentLayout;

class HelpPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Takes the pictures of the layout over, which owns it.
    explicit HelpPictures(QAbstractTextDocumentLayout *layout);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    QTextObjectInterface *m_pictures; // the layout's own handler
};
