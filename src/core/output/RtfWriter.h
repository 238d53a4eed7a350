#pragma once
// The help RTF writer: the whole project as the one RTF file the help
// compiler reads - every topic with its footnotes, non-scrolling region and
// content, topics separated by page breaks. In manual mode the same writer
// makes a printable manual of chosen topics: no footnotes, no hidden jump
// targets, hotspot text set off by a chosen font or by bold / underline.
#include <string>

#include "output/HelpSource.h"
#include "output/ManualOptions.h"

namespace taldrin {

// The help RTF of every topic.
std::string MakeHelpRTF(const THelpSource& source);
// The manual RTF of the topics chosen in `options`.
std::string MakeManualRTF(const THelpSource& source, const TManualOptions& options);

// Writes the help RTF (manual false) or the manual RTF (manual true) to
// `fileName`. `options` is used only in manual mode. Raises EInOutError when
// the file cannot be written, and EQelError naming the topic when a jump
// points outside the topic list (nothing is written then).
void WriteRTF(const THelpSource& source, const std::string& fileName, bool manual,
              const TManualOptions& options = {});

// WriteRTF in manual mode.
void WriteManual(const THelpSource& source, const std::string& fileName,
                 const TManualOptions& options);

} // namespace taldrin
