#include "cli_commands.h"
int runOrvelcal(const QStringList&, QTextStream&, QTextStream&) { return 0; }
