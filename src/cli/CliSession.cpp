#include "CliSession.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "project/OfferedFonts.h"
#include "project/ProjectFileStorage.h"
#include "util/Cp1252.h"

namespace taldrin::cli {

namespace {

std::vector<std::string> FontsFromFile(const std::string& path) {
    std::string text = ReadWholeFile(path);
    std::vector<std::string> fonts;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(start, end - start);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (!name.empty()) fonts.push_back(std::move(name));
        start = end + 1;
    }
    return fonts;
}

std::optional<std::string> ToCp1252(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// The font list of the application: the names offered for the families Qt
// reports, without a screen. A family whose name has no cp1252 form could
// not be shown or stored, so it is left out.
std::vector<std::string> FontsFromQt(std::string* platformDefault) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the missing desktop session are no concern of a
    // command-line build; stderr stays for the verbs' own messages.
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::vector<std::string> fonts;
    {
        int argc = 1;
        char name[] = "taldrin-build";
        char* argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        for (const QString& family : QFontDatabase::families())
            if (auto name8 = ToCp1252(family)) fonts.push_back(std::move(*name8));
        if (platformDefault) {
            const std::optional<std::string> family = ToCp1252(QGuiApplication::font().family());
            *platformDefault = family ? OfferedFontName(*family) : std::string();
        }
    }
    qInstallMessageHandler(previous);
    return OfferFonts(fonts).Names;
}

} // namespace

std::vector<std::string> InstalledFonts(const TArgs& args, std::string* platformDefault) {
    if (!args.FontsFile.empty()) {
        if (platformDefault) platformDefault->clear();
        return FontsFromFile(args.FontsFile);
    }
    return FontsFromQt(platformDefault);
}

TSession MakeCliSession(const TArgs& args) {
    std::string platformDefault;
    std::vector<std::string> fonts = InstalledFonts(args, &platformDefault);
    return TSession(std::move(fonts), platformDefault);
}

} // namespace taldrin::cli
