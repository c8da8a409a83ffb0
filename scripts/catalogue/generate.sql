-- A large catalogue from the demo one: the demo rows (COD_MNU 1 to the demo's count)
-- are copied in rounds, each round with a variant caption, locator and map, until the
-- table holds exactly :rows rows. make-tabdef puts the row count in place of @ROWS@.
set term ^ ;
execute block as
  declare rows_wanted integer = @ROWS@;
  declare demo integer;
  declare have integer;
  declare round_no integer = 0;
  declare variant varchar(30);
begin
  select count(*) from MENUS into :demo;
  have = demo;
  if (rows_wanted < demo) then
    delete from MENUS where COD_MNU > :rows_wanted;
  while (have < rows_wanted) do
  begin
    round_no = round_no + 1;
    variant = decode(mod(round_no, 10),
      0, 'Exercício Anterior', 1, 'Consolidado', 2, 'Por Secretaria', 3, 'Simplificado',
      4, 'Detalhado', 5, 'Anual', 6, 'Mensal', 7, 'Analítico', 8, 'Sintético', 'Por Fonte de Recurso');
    insert into MENUS
      select first (:rows_wanted - :have)
             COD_MNU + :round_no * :demo,
             MODULO_MNU,
             substring(DESCRMENU_MNU || ' - ' || :variant || ' ' || :round_no from 1 for 70),
             IDACAO_MNU + :round_no * 10000,
             ACAOMENU_MNU,
             IDMENU_MNU,
             LOCALIZADOR_MNU || ' > ' || :variant,
             IMAGEM_MNU,
             MAPA_MNU || ascii_char(10) || 'Variante: ' || :variant || ' (' || :round_no || ')'
        from MENUS
       where COD_MNU <= :demo
       order by COD_MNU;
    have = have + row_count;
  end
end^
set term ; ^
commit;
