#pragma once
#include <QStringList>
#include <QTextStream>
int runOrvelcal(const QStringList& args, QTextStream& out, QTextStream& err);
