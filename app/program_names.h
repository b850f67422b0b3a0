/* The names that the windows and the executable's version block share.
   Plain defines, so that the resource compiler reads them as well; narrow
   UTF-8 strings, because windres copies a wide L"..." string byte by byte. */
#ifndef VELMORA_PROGRAM_NAMES_H
#define VELMORA_PROGRAM_NAMES_H

/* The caption of both solver windows; the version block's Comments and
   FileDescription. */
#define VELMORA_PROGRAM_CAPTION "Quenby 2.0 Velmora"

/* The maker's name: the application title, which a message box without a
   title of its own bears, and the version block's CompanyName. */
#define VELMORA_APPLICATION_TITLE "Velmora"

#endif
