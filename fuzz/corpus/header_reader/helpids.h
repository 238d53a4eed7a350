// ids
#define IDH_CONTENTS 1
#define IDH_OPEN   0x0010 /* open */
#define IDH_SAVE	0x11 // tab
#define NDEBUG
  #define INDENTED 5
#define IDH_BAD (100)
#define IDH_NEG -3
#define IDH_X 0X10
#define IDH_Y $1F#define IDH_Z 2147483648
