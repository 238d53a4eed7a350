/* Define lines in varied spellings: tabs, indents, parentheses, suffixes, an expression. */
#define	EPERM	1
#define INPUT_PROP_CNT	(INPUT_PROP_MAX + 1)
# define X 0X1FUL
  #define Y (5)
#define Z 010
#define W 7llu
#define V 1lL
