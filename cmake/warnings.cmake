# Warnings for our own targets; third-party headers come in as system includes.
add_compile_options(-Wall -Wextra)
