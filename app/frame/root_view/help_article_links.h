#pragma once

namespace morvik {

// Help links of the Markdown view find their articles in the loaded help from now on.
void linkHelpArticles();

}  // namespace morvik
