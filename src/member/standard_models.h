// Thin-walled models of the standard profile shapes of the member check (I, T, U, Z, L,
// rectangular and circular hollow sections and four welded plate shapes) with the support
// kind and c/t ratio of every line for the classification of the check section.
#pragma once

// The model of the shape chosen by the family of the name (catalogue count > 0) or by the
// name; dims in cm. Sets *part_table to 1 and returns 0; an unknown name gives no model.
int Build_Standard_Profile_Model(int catalogue_count, const char *name, const float *dims,
                                 int *part_table);
