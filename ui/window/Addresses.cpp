/*
 * Builds the site's address and opens addresses with the desktop seam, naming the address when
 * opening fails.
 */
#include "ui/window/Addresses.h"

#include "product/ProductInfo.h"
#include "ui/pages/PageContext.h"
#include "ui/window/WindowSession.h"

#include <QUrl>

QString websiteAddress()
{
    return QStringLiteral("http://" HALVEX_WEBSITE);
}

void openAddress(Seams &seams, const WindowSession &session, const QString &address)
{
    // The error text takes the address as its argument.
    if (!seams.desktop->openUrl(QUrl(address)))
        seams.boxes.error(session.text(halvex::OwnText::CannotOpenAddress).arg(address));
}
