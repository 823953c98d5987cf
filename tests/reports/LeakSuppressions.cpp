// The leak checker of the sanitized runs reads these. Qt Pdf's PDF engine
// keeps state of its own from the first document it loads until the process
// ends, and frees none of it: a fixed amount, not a leak per document.
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6Pdf.so\n"; }
