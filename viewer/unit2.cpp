#include "viewer/unit2.h"

#include "vcl/tbitbtn.h"
#include "vcl/timage.h"
#include "vcl/tlabel.h"
#include "vcl/tpanel.h"

namespace viewer {

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(const Title &title)
{
    loadDescription(title.aboutBoxForm);
    Panel1 = control<vcl::TPanel>(QStringLiteral("Panel1"));
    OKButton = control<vcl::TBitBtn>(QStringLiteral("OKButton"));
    ProgramIcon = control<vcl::TImage>(QStringLiteral("ProgramIcon"));
    ProductName = control<vcl::TLabel>(QStringLiteral("ProductName"));
    Version = control<vcl::TLabel>(QStringLiteral("Version"));
    Copyright = control<vcl::TLabel>(QStringLiteral("Copyright"));
    Label1 = findChild<vcl::TLabel *>(QStringLiteral("Label1"));
    Label2 = findChild<vcl::TLabel *>(QStringLiteral("Label2"));
    bindEvents();
}

} // namespace viewer
