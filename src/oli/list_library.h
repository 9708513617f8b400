// Facilities of the output-list library that the program's flow does not call: the product
// codes of the running program, looked up by the environment's application number, and an
// empty function.
#pragma once

// The running program's folder under EXEC in four pairs of code characters (this program:
// "Q9", "-T", "V8", "17"); "??" for each pair where the application number is none the
// family's table holds (it holds this program's row alone).
const char *Get_Product_Code_1(void);
const char *Get_Product_Code_2(void);
const char *Get_Product_Code_3(void);
const char *Get_Product_Code_4(void);

// Does nothing.
void Empty_List_Function(void);
