// Where "help" and the logo lead. A build that names the publisher's web host opens
// the help page and the home page there; the default build names none and opens the
// manual installed with the program instead, its first page and its "about" page,
// which need no network.
#pragma once

#include <string>
#include <string_view>

namespace Unit1 {

// The folder that the manual is installed to, relative to the install's prefix.
inline constexpr std::string_view manualFolder = TAVREL_MANUAL_FOLDER;

enum class HelpPage : unsigned char { help, about };

// The prefix of the install that holds a program in programFolder: the folder's
// parent (<prefix>/bin), or its grandparent for <prefix>/libexec/tavrel.
std::string installPrefixOf(const std::string& programFolder);

// The file: address of an absolute path, every byte but letters, digits, "-._~" and
// "/" percent-encoded.
std::string fileAddress(const std::string& path);

// The web address of page on host ("https://host/math/..."), or, for an empty host,
// the path of the manual's page under prefix.
std::string pageLocation(std::string_view host, const std::string& prefix, HelpPage page);

// Opens page in the desktop's browser. The manual's page must exist; when it does not,
// the error box names the missing file and nothing is opened.
void openHelpPage(HelpPage page);

// What a click on the logo opens, as assistive technology names the link.
std::string logoDestination();

}  // namespace Unit1
