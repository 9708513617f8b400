// The command stahl_oli2pdf: an output list laid out on A4 pages as a PDF.
#pragma once

// stahl_oli2pdf <list> [<pdf>] (argv[0] the command's name): lays the list out as a PDF, by
// default beside the list with its extension replaced by .pdf. Its exit status: 0 when the PDF
// was written (the page count on standard output; a PDF written without an extended
// attribute of the older one, or whose folder could not be written to disk, told in a line on
// standard error), 1 when the list could not be read or the PDF not written (one line on
// standard error), 2 for a wrong call.
int Run_Oli2pdf_Command(int argc, const char *const *argv);
