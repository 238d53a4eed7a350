// Help context ids of the sample program
#ifndef HELPIDS_H
#define HELPIDS_H

#define IDH_CONTENTS 1
#define IDH_OPEN   0x0010 /* File Open */
#define IDH_SAVE	0x11 // tab after the name
  #define IDH_INDENTED 5
#define IDH_BAD (IDH_OPEN + 1)
#define IDH_NEG -3 // negative
#define	IDH_TAB	7
# define IDH_PAREN (20)
#define IDH_SUFFIX 0X1FUL

#endif
