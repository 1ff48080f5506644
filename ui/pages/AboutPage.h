#pragma once

// The page tsHelpAbout: the logo, the version lines, and the links to the web
// site, the sales and support addresses and the licence agreement.

#include "ui/pages/Page.h"
#include "ui/pages/PageWidget.h"

class AboutPage : public PageWidget {
    Q_OBJECT

public:
    static constexpr Page kPage = Page::About;

    AboutPage(PageContext &context, QWidget *parent);

    void retranslate() override {}

private:
    void lblWebsiteClick();
    void lblEmailSalesClick();
    void lblEmailSupportClick();
    void lblLicenseAgreementClick();
};
