// Whether the environment's internal-force selection tool is installed. Until the tool's
// start is built this stand-in answers 0, so that the buttons importing from it stay locked.
#pragma once

int Has_Force_Selection_Tool(void);
